// A file beside the history that a lesson can neither use nor move aside keeps every run from
// recording: the lesson's line and the parents' page say which file to remove and whose it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "report/commands/ReportCommand.h"
#include "report/page/ReportPage.h"
#include "tests/support/AsUser.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tests/unit/HistorySupport.h"

namespace {

using storage_test::AsUser;

// These ids must agree with the owner names in the table below, because the lesson's line and the
// page are searched for the name while the files are given to the id.
constexpr uid_t kRoot = 0;
constexpr uid_t kDaemon = 1;
constexpr uid_t kNobody = 65534;

struct BlockingCase {
  const char* name;
  // Puts the obstacle at `companion`, beside a history of the user the lesson runs as.
  std::function<void(const std::string& companion)> make;
  uid_t lesson_user;
  const char* owner;  // the obstacle's owner, by name
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const BlockingCase& row, std::ostream* out) { *out << row.name; }

class BlockingCompanionTest : public testing::TestWithParam<BlockingCase> {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running too, so without root nothing below is
    // tried.
    if (geteuid() != kRoot) GTEST_SKIP() << "only root may make files of other users";
    // World-writable, so that the lesson's user can create its history here; the sticky bit lets
    // only a file's owner, the folder's owner or root remove or rename it, which is what keeps
    // nobody from moving daemon's log aside.
    ASSERT_EQ(chmod(folder_.Path().c_str(), 01777), 0);
    const uid_t user = GetParam().lesson_user;
    AsUser(user, [this] {
      history_test::RecorderWithComplaints run(history_);
      history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
      return std::string();
    });
    // Made after the history and outside AsUser: giving a file to another user takes root.
    GetParam().make(history_ + "-wal");
  }

  // Must stay declared before history_, whose initializer uses it.
  storage_test::ScratchFolder folder_;
  const std::string history_ = folder_ / "history.sqlite";
};

TEST_P(BlockingCompanionTest, TheLessonAndThePageSayWhatToRemoveAndWhose) {
  const std::string owner = GetParam().owner;
  const std::string line = AsUser(GetParam().lesson_user, [this] {
    history_test::RecorderWithComplaints run(history_);
    history_test::PlayThreeTasksAndLeaveOne(*run.recorder);
    // Finish comes before the complaints are read, since one may be made only as the run ends.
    run.Finish();
    return run.complaints.empty() ? std::string("(nothing said)") : run.complaints.front();
  });
  EXPECT_NE(line.find("remove " + history_ + "-wal (" + owner + "'s"), std::string::npos) << line;
  EXPECT_NE(line.find("not recorded"), std::string::npos) << line;

  const std::string page = AsUser(GetParam().lesson_user, [this] {
    return report::ReportPage(
        report::CollectPage(history_, folder_.Path().string() + "/", report_test::FixtureNowMs()));
  });
  EXPECT_NE(page.find(history_ + "-wal (е"), std::string::npos) << page.substr(0, 3000);
  EXPECT_NE(page.find("владелец — " + owner + ")"), std::string::npos) << page.substr(0, 3000);
  EXPECT_NE(page.find("Удалите"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlockingCompanionTest,
    testing::Values(BlockingCase{"ALinkAtTheLog",
                                 [](const std::string& companion) {
                                   std::filesystem::create_symlink("/nonexistent/log", companion);
                                   // lchown changes the link itself; chown would follow it to a
                                   // target that does not exist and fail.
                                   ASSERT_EQ(lchown(companion.c_str(), kNobody, kNobody), 0);
                                 },
                                 kRoot, "nobody"},
                    BlockingCase{"AnotherUsersLogInAFolderOnlyOwnersMayRemoveFrom",
                                 [](const std::string& companion) {
                                   storage_test::WriteFile(companion, "another's log");
                                   // Root writes the log and hands it to daemon, so the lesson,
                                   // run as nobody, meets a file it does not own.
                                   ASSERT_EQ(chown(companion.c_str(), kDaemon, kDaemon), 0);
                                 },
                                 kNobody, "daemon"}),
    [](const testing::TestParamInfo<BlockingCase>& info) { return info.param.name; });

}  // namespace
