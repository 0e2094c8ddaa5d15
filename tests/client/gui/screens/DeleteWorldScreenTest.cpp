/*
 * These tests put up yes-or-no questions, answer them by click or key, and look at what follows.
 * The plain question is checked through the answers its parent receives. The delete question has
 * no parent, so it is checked by the world folders left on disk and by the screen that comes next.
 * Most cases go through the fixture in three steps: ask opens the desktop or touch form, answer
 * replies, and ledOn judges the next screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/gui/components/TButton.h"
#include "client/gui/components/touch/TouchWorldSelectionList.h"
#include "client/gui/screens/ConfirmScreen.h"
#include "client/gui/screens/DeleteWorldScreen.h"
#include "client/gui/screens/PlayScreen.h"
#include "client/gui/screens/WorldScreensFixture.h"
#include "client/gui/screens/touch/DeleteWorldScreen.h"
#include "client/gui/screens/touch/SelectWorldScreen.h"

namespace {

namespace fs = std::filesystem;
using worldscreens::WorldScreensTest;

// A screen that keeps the answers it is given.
class AskingScreen : public Screen {
public:
    void confirmResult(unsigned char result, int id) override {
        // The result is an unsigned char, but to_string promotes it to int, so yes with id 7 is
        // kept as the digits "1 7".
        answers.push_back(std::to_string(result) + " " + std::to_string(id));
    }
    std::vector<std::string> answers;
};

class DeleteWorldScreenTest : public WorldScreensTest {
protected:
    // Sets just the id and the name. The id selects the folder to delete, and the name appears in
    // the message.
    LevelSummary summary(const std::string& id, const std::string& name) {
        LevelSummary s;
        s.levelId = id;
        s.levelName = name;
        return s;
    }
    // Opens the desktop or the touch question for a world.
    ConfirmScreen* ask(bool touch, const LevelSummary& level) {
        if (touch) return open(new Touch::DeleteWorldScreen(level));
        return open(new DeleteWorldScreen(level));
    }
    // Where either form leads once answered.
    static bool ledOn(bool touch, Screen* next) {
        // The touch question returns to a PlayScreen in its local state, the desktop one to the
        // touch world list. A null or different screen fails the cast and gives false.
        if (touch) {
            auto* play = dynamic_cast<PlayScreen*>(next);
            return play != nullptr && (play->getState() == PlayScreenStateLocal);
        }
        return dynamic_cast<Touch::SelectWorldScreen*>(next) != nullptr;
    }
    // The answer given by a click, the back key or the menu keys.
    void answer(ConfirmScreen& question, const std::string& how) {
        ::testing::internal::CaptureStdout();
        if (how == "yes") click(*question.yesButton);
        else if (how == "no") click(*question.noButton);
        else if (how == "back") back();
        else if (how == "menu ok") key(game->options.keyMenuOk.key);
        ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(DeleteWorldScreenTest, AQuestionReportsToItsParentWithItsId) {
    AskingScreen parent;
    auto* question = open(new ConfirmScreen(&parent, "Title", "Message", 7));
    EXPECT_EQ(question->yesButton->msg, "Ok");
    EXPECT_EQ(question->noButton->msg, "Cancel");
    EXPECT_EQ(question->buttons, (std::vector<Button*>{question->yesButton.get(), question->noButton.get()}));
    EXPECT_EQ(question->tabButtons, question->buttons);
    // Two 120-unit buttons either side of the middle, H/6 + 72 down.
    EXPECT_EQ(question->yesButton->x, 89);
    // The buttons span 89 to 209 and 217 to 337, which leaves a gap of 8 centred on 213.
    EXPECT_EQ(question->noButton->x, 217);
    // For a height of 240 this is 240 / 6 + 72 = 112.
    EXPECT_EQ(question->yesButton->y, 112);
    EXPECT_EQ(question->noButton->width, 120);
    EXPECT_EQ(question->noButton->height, 24);

    // The question does not close itself: what follows is up to the parent, and this one just
    // records. One screen can therefore give three answers in a row, with the back key counting as
    // no.
    click(*question->yesButton);
    click(*question->noButton);
    EXPECT_TRUE(back());
    EXPECT_TRUE(question->handleBackEvent(true)) << "a queued back press is taken without an answer";
    EXPECT_EQ(parent.answers, (std::vector<std::string>{"1 7", "0 7", "0 7"}));

    auto* labelled = open(new ConfirmScreen(nullptr, "T", "M", "Yes", "No", 3));
    EXPECT_EQ(labelled->yesButton->msg, "Yes");
    EXPECT_EQ(labelled->noButton->msg, "No");
    click(*labelled->yesButton);
    EXPECT_EQ(game->screen, labelled) << "without a parent the answer goes nowhere";
}

TEST_F(DeleteWorldScreenTest, TheQuestionNamesTheWorldAndStartsOnCancel) {
    for (bool touch : {false, true}) {
        ConfirmScreen* question = ask(touch, summary("w", "My World"));
        EXPECT_EQ(question->title, "Are you sure you want to delete this world?") << touch;
        EXPECT_EQ(question->message, "'My World' will be lost forever!") << touch;
        EXPECT_EQ(question->yesButton->msg, "Delete") << touch;
        EXPECT_EQ(question->noButton->msg, "Cancel") << touch;
        EXPECT_FALSE(question->yesButton->highlighted) << touch;
        // The menu OK key acts on the highlighted button, so starting on Cancel keeps a stray key
        // press from deleting the world.
        EXPECT_TRUE(question->noButton->highlighted) << touch;
        EXPECT_EQ(question->parent, nullptr) << touch;
    }
}

TEST_F(DeleteWorldScreenTest, OnlyYesDeletesAndEveryAnswerLeadsOn) {
    struct Case {
        const char* how;
        bool deletes;
    };
    const Case cases[] = {{"yes", true}, {"no", false}, {"back", false}, {"menu ok", false}};
    for (bool touch : {false, true}) {
        for (const Case& c : cases) {
            // Each round needs both worlds afresh, as the round before may have deleted one.
            clearWorlds();
            makeWorld("doomed", "Doomed", 1);
            makeWorld("kept", "Kept", 2);
            ConfirmScreen* question = ask(touch, summary("doomed", "Doomed"));
            answer(*question, c.how);
            const std::vector<std::string> left =
                c.deletes ? std::vector<std::string>{"kept"} : std::vector<std::string>{"doomed", "kept"};
            EXPECT_EQ(worldIdsOnDisk(), left)
                << c.how << " touch " << touch;
            EXPECT_TRUE(ledOn(touch, game->screen)) << c.how << " touch " << touch;
        }
    }
}

TEST_F(DeleteWorldScreenTest, YesDeletesTheFolderOfTheIdNotOthersOfTheSameName) {
    makeWorld("Twin", "Twin", 1);
    makeWorld("Twin-", "Twin", 2);
    makeWorld("Twin--", "Twin", 3);
    // The three worlds share a name and their ids differ by trailing dashes, so matching by name
    // or by the start of the id would remove the wrong folders.
    ConfirmScreen* question = ask(false, summary("Twin-", "Twin"));
    answer(*question, "yes");
    EXPECT_EQ(worldIdsOnDisk(), (std::vector<std::string>{"Twin", "Twin--"}));
    // The list shown next reads the worlds again.
    auto* list = dynamic_cast<Touch::SelectWorldScreen*>(game->screen);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> shown;
    for (const LevelSummary& s : list->worldList->summaries) shown.push_back(s.levelId);
    // The list runs the other way from the folders on disk: the world made with 3 comes before the
    // one made with 1.
    EXPECT_EQ(shown, (std::vector<std::string>{"Twin--", "Twin"}));
}

TEST_F(DeleteWorldScreenTest, ALinkInsideAWorldIsRemovedButNotFollowed) {
    const std::string outside = root + "/precious";
    fs::create_directories(outside + "/inner");
    writeFile(outside + "/keep.txt", "keep");
    writeFile(outside + "/inner/keep.txt", "keep");
    makeWorld("linked", "Linked", 1);
    fs::create_directory_symlink(outside, worlds + "/linked/folder-link");
    fs::create_symlink(outside + "/keep.txt", worlds + "/linked/file-link");
    // A world folder that is itself a link out of the worlds folder.
    fs::create_directory_symlink(outside, worlds + "/alias");

    // A recursive delete that followed the links would empty the outside folder. The desktop form
    // takes the world containing links, the touch form the world that is itself a link; both
    // entries must vanish while the files behind them stay.
    answer(*ask(false, summary("linked", "Linked")), "yes");
    answer(*ask(true, summary("alias", "Alias")), "yes");

    EXPECT_TRUE(worldIdsOnDisk().empty());
    EXPECT_EQ(readFile(outside + "/keep.txt"), "keep");
    EXPECT_EQ(readFile(outside + "/inner/keep.txt"), "keep");
}

TEST_F(DeleteWorldScreenTest, AHostileIdCannotDeleteOutsideTheWorldsFolder) {
    const std::string victim = root + "/victim";
    fs::create_directories(victim);
    writeFile(victim + "/keep.txt", "keep");
    makeWorld("bystander", "Bystander", 1);
    // None of these names a folder directly inside the worlds folder. Joined to its path, "" and
    // "." mean that folder itself, ".." its parent, and "bystander/.." the worlds folder again
    // although it starts with a real world.
    const char* hostile[] = {"../../../victim", "..", ".", "", "/", "bystander/..", "../victim",
                             "bystander/../../../../victim", "\\..\\victim"};
    for (const char* id : hostile) {
        for (bool touch : {false, true}) answer(*ask(touch, summary(id, "Evil")), "yes");
        EXPECT_EQ(readFile(victim + "/keep.txt"), "keep") << id;
        // Three things must survive each id: the file outside, the other world and the worlds
        // folder itself.
        EXPECT_EQ(worldIdsOnDisk(), std::vector<std::string>{"bystander"}) << id;
        EXPECT_TRUE(fs::is_directory(worlds)) << id;
    }
}

TEST_F(DeleteWorldScreenTest, AWorldAlreadyGoneDeletesNothingElse) {
    makeWorld("kept", "Kept", 1);
    answer(*ask(false, summary("gone", "Gone")), "yes");
    EXPECT_EQ(worldIdsOnDisk(), std::vector<std::string>{"kept"});
    // A missing folder does not hold the player on the question; the list follows as after any
    // other answer.
    EXPECT_NE(dynamic_cast<Touch::SelectWorldScreen*>(game->screen), nullptr);
}

} // namespace
