// Answering a modal window of the transport tests from the event loop it runs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs pAkce on the modal window of type T as soon as it shows.
template <class T>
void naOkne(std::function<void(T*)> pAkce) {
    QTimer::singleShot(0, [pAkce] {
        auto* f = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        pAkce(f);
    });
}
