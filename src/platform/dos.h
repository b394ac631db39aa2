#pragma once
// The DOS services of interrupt 21h over the host: files in the current
// directory with DOS names, directory searches, the clock, disk space,
// version, memory and load-and-execute through the command interpreter.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/block_room.h"
#include "platform/dos_names.h"
#include "platform/file_guard.h"
#include "platform/host.h"
#include "platform/machine_profile.h"
#include "platform/write_overlay.h"

namespace platform {

class VirtualPc;

namespace doserr {
constexpr int None = 0, InvalidFunction = 1, FileNotFound = 2, PathNotFound = 3,
              TooManyOpenFiles = 4, AccessDenied = 5, InvalidHandle = 6, InvalidDrive = 15,
              NoMoreFiles = 18, WriteFault = 29, ReadFault = 30, DiskFull = 39;
// Critical error (interrupt 24h) codes.
constexpr int CriticalDriveNotReady = 2;
}  // namespace doserr

namespace attr {
constexpr uint8_t ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Volume = 0x08,
                  Directory = 0x10, Archive = 0x20;
}

enum class OpenMode { Read, Write, ReadWrite };
// What a replaced file must outlast: a crash of the system (the settings),
// or only the moment until it is read (doit.bat, read once the run ends and
// emptied at the next start), which spares the wait for the disk.
enum class Keep { Durably, UntilRead };
// What came of reading a file that may not be there.
enum class FileRead { Missing, Unreadable, Read };

// An open file handle. Closing twice is harmless; the destructor closes.
class DosFile {
 public:
  DosFile() = default;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  ~DosFile();

  bool isOpen() const { return fd_ >= 0; }
  // Reads up to n bytes at the file position; the count read, or -error.
  long read(void* buffer, size_t n);
  // Reads from the file position to the end, into `contents`; false when
  // a read fails.
  bool readRest(std::string& contents);
  // Reads up to n bytes at an offset without moving the position. Small
  // reads are served from a block read ahead, as DOS's buffers served a
  // program's record and line reads.
  long readAt(uint64_t offset, void* buffer, size_t n);
  // Writes all n bytes at the file position; 0 or a DOS error code.
  int write(const void* data, size_t n);
  int write(const std::string& text) { return write(text.data(), text.size()); }
  bool seek(uint64_t offset);
  uint64_t length() const;
  // Whether an offset is at or past the end of the file. The system is
  // asked only when the offset reaches the length it gave last: a reader
  // going through a file tests every line, and the file only grows under
  // it, if at all.
  bool atEnd(uint64_t offset) const;
  // 0 or a DOS error code (a failed flush of written data shows here).
  int close();

 private:
  friend class Dos;
  DosFile(int fd, std::string hostPath, Host* host) : fd_(fd), hostPath_(std::move(hostPath)), host_(host) {}
  int fd_ = -1;
  std::string hostPath_;
  Host* host_ = nullptr;
  // The file's bytes from readAheadStart_ on, readAheadHeld_ of them.
  BlockRoom readAhead_;
  size_t readAheadHeld_ = 0;
  uint64_t readAheadStart_ = 0;
  mutable uint64_t lengthSeen_ = 0;  // what length() gave last
};

// One entry found by a directory search.
struct FoundEntry {
  std::string name;  // the DOS form of the host's name (NameTable), which leads back to it
  uint8_t attributes = 0;
  uint64_t size = 0;
};

// The disk transfer area of a search: find first fills it, find next walks it.
struct SearchArea {
  std::vector<FoundEntry> entries;
  size_t next = 0;
  FoundEntry found;
};

struct SearchResult {
  int dosError = 0;       // 0, or a DOS error code
  int criticalError = -1; // -1, or the critical-error code the interrupt 24h handler saw
};

struct DosDate { int year, month, day, weekday; };  // weekday 0 = Sunday
struct DosTime { int hour, minute, second, hundredths; };

class Dos {
 public:
  Dos(VirtualPc& pc, std::string currentDirectory);

  const std::string& currentDirectory() const { return dir_; }
  // The host path of a DOS name (matched case-insensitively).
  std::string hostPath(const std::string& dosName) const;
  // A command line of the menu in the host's encoding, for the command
  // interpreter.
  std::string hostCommand(const std::string& text) const;
  // A word the user typed or picked, in the host's encoding; a name this
  // DOS listed comes back as the host's own bytes.
  std::string hostArgument(const std::string& word) const;
  // A directory of a DOS path spelt as the host spells it, "/" after each
  // name ("sub\\" may be "Sub/").
  std::string directoryAsFound(const std::string& dosDirectory) const;

  // The files of these names (DOS wildcards) are written to the state
  // directory and read from there first (write_overlay.h).
  void useStateDirectory(std::string stateDirectory, std::vector<std::string> names);
  // The file of this DOS name is the host file `hostPath` (write_overlay.h).
  void placeFile(std::string dosName, std::string hostPath);

  // Find-first semantics: a file (not a directory) of that name exists.
  bool exists(const std::string& name) const;
  // Opens an existing file; `error` is 0 or a DOS error code.
  DosFile open(const std::string& name, OpenMode mode, int& error);
  // exists(), then open() for reading, with one look-up of the name: false
  // when there is no such file (`file` is then closed), else true with
  // what the open gave in `file` and `error`.
  bool openExisting(const std::string& name, DosFile& file, int& error);
  // The guard of what a locked session shows (file_guard.h): the files of
  // the menu and state directories that `dataFile` names, and the files the
  // process holds open now.
  FileGuard fileGuard(const std::function<bool(const std::string&)>& dataFile) const;
  // Whether the guard refuses the file a DOS name leads to.
  bool refuses(const FileGuard& guard, const std::string& name) const;
  // open() for reading through the guard: AccessDenied for what it refuses.
  DosFile openGuarded(const std::string& name, const FileGuard& guard, int& error);
  // Creates a file, or truncates it when it exists.
  DosFile create(const std::string& name, int& error);
  // Opens for appending, creating the file when missing.
  DosFile append(const std::string& name, int& error);
  int remove(const std::string& name);
  // Reads a whole file in one go; false when it cannot be opened or read.
  bool readWholeFile(const std::string& name, std::string& contents);
  // exists(), then readWholeFile(), with one look-up of the name.
  FileRead readIfExists(const std::string& name, std::string& contents);
  // Reads the menu directory's own file of a name whose copy in the state
  // directory stands over it; false when there is no such copy.
  bool readBeneathStateDirectory(const std::string& name, std::string& contents);
  // Replaces a file with new contents through a temporary file in the same
  // directory and a rename, so the old file stays whole if anything fails
  // and a reader sees the old file or the new one, never a part. The
  // temporary file's name is this process's alone (hidden, ending in the
  // file's name and ".new"): two sessions that save the same file at once
  // each put a whole file in place. 0 or a DOS error code.
  int replaceFile(const std::string& name, const std::string& contents, Keep keep = Keep::Durably);
  // Reads a file and replaces it (replaceFile) with what `change` makes of
  // it, holding an exclusive lock on the file `lockName` (made when missing)
  // all along, so that processes updating the same file take turns and none
  // loses another's update. `change` gets what came of the read and the
  // contents, and gives the new contents, or nothing to leave the file as
  // it is. 0, or the DOS error code of the lock, the read or the write.
  int updateFile(const std::string& name, const std::string& lockName,
                 const std::function<std::optional<std::string>(FileRead, const std::string&)>& change);

  // Functions 4Eh and 4Fh.
  SearchResult findFirst(const std::string& spec, uint8_t searchAttributes, SearchArea& area);
  SearchResult findNext(SearchArea& area);

  uint8_t currentDrive() const { return 2; }  // C:
  DiskSpace diskFree(uint8_t drive) const;    // 0 = default, 1 = A, 3 = C
  // The disk the drive stands for, in the host's own figures, which no
  // 16-bit count limits; nothing when there is no such drive or its disk
  // cannot be read.
  std::optional<HostDisk> hostDisk(uint8_t drive) const;
  void version(int& major, int& minor) const;
  uint16_t largestFreeBlock() const;          // in paragraphs

  DosDate date();
  // The hundredths are current when read, but a program that polls for less
  // than a second to pass counts timer ticks: an idle wait of a program that
  // read no ticks lasts to the next second (VirtualPc::idle).
  DosTime time();
  bool setDate(int year, int month, int day, std::string& why);
  bool setTime(int hour, int minute, int second, int hundredths, std::string& why);

  // Function 4B00h: runs `program` with a DOS command tail (" /C command" runs
  // `program -c command`; an empty tail starts it without arguments).
  // 0 when it ran, else a DOS error code.
  int exec(const std::string& program, const std::string& commandTail);

 private:
  // The host path to read a DOS name from, when a file is there.
  std::optional<std::string> filePath(const std::string& name) const;
  DosFile openPath(const std::string& path, OpenMode mode, int& error, const FileGuard* guard = nullptr);

  VirtualPc& pc_;
  std::string dir_;
  // What the DOS knows of the host's names; looking a name up may read a
  // directory and remember what it found.
  mutable NameTable names_;
  WriteOverlay overlay_;
  unsigned temporaryFilesMade_ = 0;
};

}  // namespace platform
