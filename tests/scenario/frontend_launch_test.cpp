// A player's first and later launches, walked through the real scenes by clicking what is shown.
#include <gtest/gtest.h>

#include "frontend_test_support.h"

using namespace frontend_test;

TEST(FrontendLaunch, FirstLaunchGoesThroughConsentAndLanguageToTheMenu) {
    engine::Harness h;
    content::registerScenes(h.engine());
    h.load("intro");
    // The intro holds the logo, then hands over to the language scene, which sends a new
    // player to the consent dialog first.
    ASSERT_TRUE(reach(h, "gdpr"));
    EXPECT_TRUE(h.active("Canvas/Dialog/OK"));
    ASSERT_TRUE(h.click("Canvas/Dialog/OK"));
    EXPECT_EQ(h.engine().settings().getInt("gdprOk"), 1);
    ASSERT_TRUE(reach(h, "lic"));
    // The list is shown, nothing is chosen yet, and confirm waits for a choice.
    EXPECT_FALSE(h.active("Canvas/Foreground"));
    EXPECT_FALSE(h.interactable("Canvas/Confirm"));
    const std::string russian = languageButton(h, "Ru");
    ASSERT_FALSE(russian.empty());
    EXPECT_EQ(h.text(russian), "Ru\r\n<size=25>Русский</size>");
    ASSERT_TRUE(h.click(russian));
    EXPECT_FALSE(h.interactable(russian));
    EXPECT_EQ(h.engine().settings().getString("currentLangCode"), "ru");
    ASSERT_TRUE(h.click("Canvas/Confirm"));
    ASSERT_TRUE(reach(h, "menu"));
    EXPECT_EQ(h.engine().settings().getInt("firstRun"), 1);
    EXPECT_EQ(h.text("Canvas/Menu/MainButtons/NewGame/Text"), "Новая игра");
}
