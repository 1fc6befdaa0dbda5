// A disk for the save tests that does what the system disk does, and runs a
// hook when a temporary file is complete, just before it is closed: the place
// to look at a temporary file mid-save, or to change the world under a save.
#pragma once

#include "common/AtomicSave.h"

#include <QFile>
#include <functional>

class HookDisk final : public SaveDisk {
public:
    // The hook gets the open temporary file and how many were synced before it.
    using Hook = std::function<void(QFile& temp, int earlier)>;
    explicit HookDisk(Hook hook) : hook_(std::move(hook)) {}

    MaybeWriteFault Write(QFile& file, const char* data, qint64 size) override {
        return system_.Write(file, data, size);
    }
    MaybeWriteFault Sync(QFile& file) override {
        MaybeWriteFault fault = system_.Sync(file);
        hook_(file, synced_++);
        return fault;
    }

private:
    SystemSaveDisk system_;
    Hook hook_;
    int synced_ = 0;
};
