// The transaction guard: start when idle, the scope's ending, roll back only what it started.
#include "TransactionGuard.h"

#include <QLoggingCategory>
#include <exception>

namespace db {

namespace {
Q_LOGGING_CATEGORY(lcGuard, "nerta.db")
}

TransactionGuard::TransactionGuard(Transaction& t) : TransactionGuard(&t) {}

TransactionGuard::TransactionGuard(Transaction* t) : m_t(t), m_exceptions(std::uncaught_exceptions()) {
    if (m_t && !m_t->active()) {
        m_t->start();
        m_started = true;
    }
}

TransactionGuard::~TransactionGuard() {
    if (m_done || !m_started || std::uncaught_exceptions() <= m_exceptions) return;
    if (!m_t->active()) return;  // ended in the scope (a rollback of its own)
    try {
        m_t->rollback();
    } catch (const std::exception& e) {
        // The rollback ends the transaction for us also when it fails; the error in
        // flight is the one the caller gets.
        qCWarning(lcGuard).noquote() << "Transakci nelze vrátit:" << e.what();
    }
}

void TransactionGuard::commit() {
    if (m_t && m_t->active()) m_t->commit();
    m_done = true;
}

void TransactionGuard::commitRetaining() {
    if (m_t && m_t->active()) m_t->commitRetaining();
    m_done = true;
}

void TransactionGuard::commitStarted() {
    if (m_started && m_t->active()) m_t->commit();
    m_done = true;
}

void TransactionGuard::commitRetainingStarted() {
    if (m_started && m_t->active()) m_t->commitRetaining();
    m_done = true;
}

}  // namespace db
