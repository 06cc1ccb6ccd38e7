/*
 * Puts DiskFiles to work on the real Windows file system, against real open handles and real ended
 * processes. HeldOpen gets its Windows body here, so that a test can play the other program that
 * has a file open. The tests change files through DiskFiles, call settle() to wait for the
 * outcome, and then look at the folder directly. The last two tests are a pair: one starts this
 * same executable again, and the other saves without end in that child process until it is
 * terminated.
 */
#include <chrono>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "driver/front_end.hpp"
#include "platform/files_on_disk.hpp"
#include "platform/held_open.hpp"

// Last, since it defines words as macros that the game's headers use as names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvash {

struct HeldOpen::Handle {
    // CreateFileW answers a failed open with this value and not with null, so "not yet opened" and
    // "could not open" look the same to holding().
    HANDLE file = INVALID_HANDLE_VALUE;
};

// OPEN_EXISTING creates nothing, so a missing file ends as an invalid handle. Nothing is thrown
// for it: a caller has to ask holding().
HeldOpen::HeldOpen(const std::string& path) : handle{std::make_unique<Handle>()} {
    // Others may read it, but neither rename nor remove it.
    handle->file = CreateFileW(system_path(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
}

HeldOpen::~HeldOpen() {
    if (holding()) CloseHandle(handle->file);
}

bool HeldOpen::holding() const { return handle->file != INVALID_HANDLE_VALUE; }

namespace {

TEST(DiskFiles, SavesGoToTheUsersApplicationDataFolder) {
    std::wstring roaming(MAX_PATH, L'\0');
    // The call returns the length without the closing null, which cuts the buffer down to the
    // text. An unset variable gives 0, and the assertion below stops the test.
    roaming.resize(GetEnvironmentVariableW(L"APPDATA", roaming.data(), MAX_PATH));
    ASSERT_FALSE(roaming.empty());
    const std::string folder = DiskFiles::user_folder();
    EXPECT_EQ(folder, game_path(std::filesystem::path{roaming} / "quorvash-tembrile") + "\\");
    EXPECT_TRUE(std::filesystem::is_directory(system_path(folder)));
}

TEST(DiskFiles, LeavesAFileThatAnotherProgramHoldsAndWritesItOnceItIsFree) {
    const ScratchFolder folder{"Łucja Ñúñez"};
    DiskFiles files{folder.path};
    files.replace("save", "old");
    files.settle();
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types, and the braced list could not be looped over.
    for (const auto change :
         {+[](Files& files) { files.replace("save", "new"); }, +[](Files& files) { files.remove("save"); }}) {
        // Brings "old" back for the second round, which would otherwise start from the "new" of
        // the first.
        files.replace("save", "old");
        files.settle();
        // Optional, so that reset() can let go of the file in the middle of the round, before
        // settle() waits for the change.
        std::optional<HeldOpen> other_program{folder / "save"};
        ASSERT_TRUE(other_program->holding());
        change(files);
        // Gives the change time to run into the hold. Checked at once, "old" could just mean that
        // nothing had been tried yet.
        std::this_thread::sleep_for(std::chrono::milliseconds{200});
        EXPECT_EQ(on_disk(folder.path, "save").bytes, "old");
        other_program.reset();
        files.settle();
        EXPECT_FALSE(files.failed());
    }
    EXPECT_EQ(on_disk(folder.path, "save").status, FileContents::Status::missing);
    EXPECT_EQ(names_in(folder.path), std::set<std::string>{});
}

TEST(DiskFiles, AFileHeldForLongerIsLeftWholeAndTheFailureIsTold) {
    const ScratchFolder folder;
    DiskFiles files{folder.path};
    files.replace("save", "old");
    files.settle();
    {
        // This hold outlasts settle(), which has to return all the same, with "new" unwritten. The
        // block then lets go before the checks.
        const HeldOpen other_program{folder / "save"};
        files.replace("save", "new");
        files.settle();
    }
    EXPECT_TRUE(files.failed());
    EXPECT_EQ(names_in(folder.path), std::set<std::string>{"save"});
    EXPECT_EQ(files.read("save").bytes, "old");
}

// The parent sets this variable to the folder that its children save in. An ordinary run lacks it,
// so the endless test skips itself.
constexpr const char* saving_folder = "QUORVASH_SAVE_UNTIL_ENDED";

double play_time_on_disk(const std::string& folder) {
    const std::optional<SaveFile> file = SaveFile::decode(on_disk(folder, slot_file_name(1)).bytes);
    // -1 stands for a file that is missing or does not decode, which the loop that waits for
    // progress takes as "nothing new yet".
    return file ? file->number(save_key::play_time) : -1;
}

/// Only a part of the test below, which runs it in a process of its own and ends that at a moment of its choice.
TEST(DiskFilesWhileEnded, SaveAsFastAsTheyCan) {
    const char* const folder = std::getenv(saving_folder);
    if (!folder) GTEST_SKIP() << "run by AnEndAtAnyMomentLeavesEveryFileWhole";
    DiskFiles files{folder};
    std::optional<SaveFile> file = SaveFile::decode(files.read(slot_file_name(1)).bytes);
    ASSERT_TRUE(file);
    // Goes on from the count that the process before left, so counts rise across processes. There
    // is no settle() in the loop, so the end may come at any stage of a save.
    for (double count = file->number(save_key::play_time);;) {
        file->write_number(save_key::play_time, ++count);
        files.replace(slot_file_name(1), file->encode());
    }
}

/// Ends a process that saves at once, as a kill from outside or a power cut does, with no chance to tidy up.
TEST(DiskFiles, AnEndAtAnyMomentLeavesEveryFileWhole) {
    constexpr int ends = 40;
    const ScratchFolder folder;
    // The temporary is destroyed with this statement, so the parent has no DiskFiles of its own on
    // the folder while a child saves there.
    DiskFiles{folder.path}.replace(slot_file_name(1), full_slot().encode());
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    std::wstring command = L"\"" + program + L"\" --gtest_filter=DiskFilesWhileEnded.*";
    SetEnvironmentVariableW(system_path(saving_folder).c_str(), system_path(folder.path).c_str());

    std::mt19937 random{13};
    std::uniform_int_distribution<int> microseconds{0, 30'000};
    double last_count = play_time_on_disk(folder.path);
    for (int end = 0; end < ends; ++end) {
        SCOPED_TRACE(end);
        STARTUPINFOW start{.cb = sizeof(STARTUPINFOW)};
        PROCESS_INFORMATION saver{};
        // CreateProcessW may write into the command line, hence the writable buffer. The null
        // environment lets the child inherit the variable set above.
        ASSERT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &start, &saver));
        const auto given_up = std::chrono::steady_clock::now() + std::chrono::seconds{20};
        // Waits for a save newer than the last round's. The deadline keeps a child that fails to
        // start saving from hanging the test; the check on the count then reports it.
        while (play_time_on_disk(folder.path) <= last_count && std::chrono::steady_clock::now() < given_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        std::this_thread::sleep_for(std::chrono::microseconds{microseconds(random)});
        TerminateProcess(saver.hProcess, 9);
        // TerminateProcess only asks for the end and returns, so the files are looked at after the
        // process is really gone.
        WaitForSingleObject(saver.hProcess, INFINITE);
        CloseHandle(saver.hThread);
        CloseHandle(saver.hProcess);

        const FileContents stored = on_disk(folder.path, slot_file_name(1));
        const std::optional<SaveFile> file = SaveFile::decode(stored.bytes);
        ASSERT_EQ(stored.status, FileContents::Status::read);
        ASSERT_TRUE(file);
        for (const SaveKey& key : save_key::every_key()) ASSERT_TRUE(file->has(key)) << key.section << " " << key.name;
        EXPECT_GT(file->number(save_key::play_time), last_count) << "it saved before it was ended";
        last_count = file->number(save_key::play_time);
        EXPECT_EQ(names_in(folder.path), std::set<std::string>{slot_file_name(1)}) << "what it left aside is gone";
    }
    SetEnvironmentVariableW(system_path(saving_folder).c_str(), nullptr);
}

}  // namespace
}  // namespace quorvash
