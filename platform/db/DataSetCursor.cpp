// Buffered data set: moving the cursor (first, last, next, prior, by a number of
// records, to a record number) and where it stands.
#include "DataSetImpl.h"

namespace db {

void DataSet::first() {
    d->beforeMove();
    d->moveTo(0);
    d->bof = true;
    d->eof = d->count() == 0;
    d->afterMove();
}

void DataSet::last() {
    d->beforeMove();
    d->fetchRest(false);
    d->moveTo(d->count() - 1);
    d->eof = true;
    d->bof = d->count() == 0;
    d->afterMove();
}

void DataSet::next() {
    d->beforeMove();
    if (d->ensureRow(d->cur + 1)) {
        d->moveTo(d->cur + 1);
        d->bof = d->eof = false;
    } else {
        d->eof = true;
        d->bof = d->count() == 0;
    }
    d->afterMove();
}

void DataSet::prior() {
    d->beforeMove();
    if (d->cur > 0) {
        d->moveTo(d->cur - 1);
        d->bof = d->eof = false;
    } else {
        d->bof = true;
        d->eof = d->count() == 0;
    }
    d->afterMove();
}

void DataSet::moveBy(int distance) {
    d->beforeMove();
    const int target = d->cur + distance;
    if (distance > 0 && !d->ensureRow(target)) {
        d->moveTo(d->count() - 1);
        d->eof = true;
        d->bof = d->count() == 0;
    } else if (target < 0) {
        d->moveTo(0);
        d->bof = true;
        d->eof = d->count() == 0;
    } else {
        d->moveTo(target);
        d->bof = d->eof = false;
    }
    d->afterMove();
}

bool DataSet::bof() const {
    return d->bof;
}

bool DataSet::eof() const {
    return d->eof;
}

bool DataSet::isEmpty() const {
    if (d->count() == 0 && d->active) d->ensureRow(0);
    return d->count() == 0;
}

int DataSet::recordCount() const {
    if (d->active) d->fetchRest(false);
    return d->count();
}

int DataSet::recNo() const {
    return d->cur + 1;
}

void DataSet::setRecNo(int recNo) {
    d->requireActive();
    if (recNo < 1 || recNo == d->cur + 1 || !d->ensureRow(recNo - 1)) return;
    d->beforeMove();
    // Cancelling an insert removed a row: the number may be past the end now.
    if (!d->ensureRow(recNo - 1)) {
        d->afterMove();
        return;
    }
    d->moveTo(recNo - 1);
    d->bof = d->eof = false;
    d->afterMove();
}

}  // namespace db
