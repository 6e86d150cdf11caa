package org.quorvamel;

import static org.quorvamel.Checks.expect;
import static org.quorvamel.Checks.play;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Every call and every native, on the probed library. Arguments: library, asset folder. */
final class BridgeTest {
    private static final int BANNER = 1;
    private static final int INTERSTITIAL = 2;

    public static void main(String[] arguments) throws InterruptedException {
        Checks.launch(arguments[0], arguments[1]);
        Probe.bind();
        Probe.takeOver();
        play(0.1);
        Calls.take();

        requestsArriveByName();
        aBrokenHostGivesQuietAnswers();
        answersAreReleasedAtOnce();
        bannerNativesSqueezeAndCoolDown();
        fullScreenNativesMuteAndStamp();
        rewardNativesReachTheListener();
        textNativesAnswerAtOnce();
        aSecondThreadIsHeardInOrderOnTheFrameThread();
        aRowOfMovesWaitsAsOneSoThatTapsAfterALongDragAreHeard();

        aQuitBehindAFloodOfPressesEndsTheGame();
        whatIsSentToAnEndedGameDoesNotReachTheNext(arguments[1]);
    }

    // A row of 20,000 moves alone would fill the queue, and taps beyond its bound would be merged.
    private static void aRowOfMovesWaitsAsOneSoThatTapsAfterALongDragAreHeard() {
        GameRuntime.press(5, 5);
        for (int move = 1; move <= 20_000; ++move) GameRuntime.move(5 + move / 200f, 5);
        GameRuntime.release();
        for (int tap = 1; tap <= 3; ++tap) {
            GameRuntime.press(tap, tap);
            GameRuntime.release();
        }
        play(0.1);
        // In design units, from the bottom left.
        expect("began 10 630, ended 210 630, began 2 638, ended 2 638, began 4 636, ended 4 636, "
                   + "began 6 634, ended 6 634, ",
               Probe.touches());
    }

    private static void aQuitBehindAFloodOfPressesEndsTheGame() {
        for (int press = 0; press < 20_000; ++press) GameRuntime.press(press % 500, 100);
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
        expect("began 0 440, ", Probe.touches());
    }

    private static void whatIsSentToAnEndedGameDoesNotReachTheNext(String assets) {
        String newsBefore = Probe.rewardNews();
        new HostActivity().soundOff();
        PromoRewardedAd.PromoOnUserEarnedReward();
        GameRuntime.press(5, 5);
        GameRuntime.launch(assets, "", 568, 320);
        Probe.takeOver();
        play(0.1);
        expect(0.7f, Probe.effectsVolume());
        expect(newsBefore, Probe.rewardNews());
        expect("", Probe.touches());
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }

    private static void requestsArriveByName() {
        Probe.makeEveryRequest();
        expect(List.of("AlertDialougeBox 0", "Review_Popup", "AppOpenMethod",
                       "showVideoSponsorAdsMethod", "ShowAlertAD", "moreApps", "RewardVideoAD",
                       "interstitialAd", "bannerAdTop", "hideBanner", "showRectangleBanner 4",
                       "rectangleBannerHide", "showIconAd 20 257 50 50", "showIconAd 0 320 0 0"),
               Calls.take());
        expect("true true true 90", Probe.askEveryQuestion());
        expect(List.of("NetworkisConnected", "isIconLoaded", "isLoadinterstitialAd", "bannerHeight"),
               Calls.take());
    }

    // An exception left pending would be thrown here, when the native returns.
    private static void aBrokenHostGivesQuietAnswers() {
        Calls.host = call -> null;
        expect("false false false 0", Probe.askEveryQuestion());
        Calls.host = call -> { throw new IllegalStateException(call); };
        expect("false false false 0", Probe.askEveryQuestion());
        Probe.makeEveryRequest();
        Calls.host = Calls::usualAnswer;
        expect(false, Probe.isAnswered("NoSuchClass", "bannerHeight"));
        expect(false, Probe.isAnswered("PromoAdsBridge", "noSuchMethod"));
        expect(false, Probe.isAnswered("PromoAdsBridge", "moreApps"));
        expect(true, Probe.isAnswered("PromoAdsBridge", "bannerHeight"));
        Calls.take();
    }

    // A leaked reference would keep an answer alive until the native that asked has returned.
    private static void answersAreReleasedAtOnce() {
        List<WeakReference<String>> answers = new ArrayList<>();
        List<Long> survivors = new ArrayList<>();
        Calls.host = call -> {
            System.gc();
            survivors.add(answers.stream().filter(answer -> answer.get() != null).count());
            String answer = new String("YES");
            answers.add(new WeakReference<>(answer));
            return answer;
        };
        Probe.askEveryQuestion();
        expect(List.of(0L, 0L, 0L, 0L), survivors);
        Calls.host = Calls::usualAnswer;
        Calls.take();
    }

    private static void bannerNativesSqueezeAndCoolDown() {
        HostActivity.bannerAdScaleGet(BANNER, 80);
        HostActivity.admobAdReceive(BANNER);
        expectStored("AdScale", "0.75");
        HostActivity.bannerAdScaleFaild();
        expectStored("AdScale", "1");

        for (int tap = 0; tap < 3; ++tap) HostActivity.adViewWillPresentScreen(BANNER);
        HostActivity.adViewDidDismissScreen(BANNER);
        expectStored("isAdmobEnable", "0");
        Probe.endCoolDownNow();
        expectStored("isAdmobEnable", "1");
        expect(List.of("hideBannerAd", "hideBannerAppLovin"), Calls.take());
    }

    private static void fullScreenNativesMuteAndStamp() {
        HostActivity activity = new HostActivity();
        expectVolumeAfter(activity::soundOff, 0);
        expectVolumeAfter(activity::soundOn, 0.7f);
        expectVolumeAfter(GameRuntime::background, 0);
        expectVolumeAfter(GameRuntime::foreground, 0.7f);
        expectVolumeAfter(() -> HostActivity.adViewWillPresentScreen(INTERSTITIAL), 0);
        expectVolumeAfter(HostActivity::fulladCloseAnroid, 0.7f);
        expect(Probe.stored("AdCounter"), Probe.stored("AdDisplayTime"));
        expect("", Probe.stored("OpenAdDisplayTime"));
        HostActivity.openadCloseAnroid();
        play(0.1);
        expect(Probe.stored("OpenAdCounter"), Probe.stored("OpenAdDisplayTime"));
    }

    private static void rewardNativesReachTheListener() {
        HostActivity.rewardAdShowFailed();
        expectStored("IsVideoComplated", "0");
        HostActivity.rewardAdShowDone();
        PromoRewardedAd.PromoOnRewardAdFailedToLoad();
        PromoRewardedAd.PromoOnRewardADLoaded();
        PromoRewardedAd.PromoOnUserEarnedReward();
        expectStored("IsVideoComplated", "1");
        expect("failed loaded earned ", Probe.rewardNews());
    }

    private static void textNativesAnswerAtOnce() {
        expect(true, HostActivity.applovinIdSet().matches("|[\\w-]{86}"));
        expect(true, HostActivity.ironSourceIdSet().matches("|[0-9a-f]{9}"));
        expect("", HostActivity.firebaseid() + HostActivity.firebasename() + HostActivity.firebasetype());
    }

    private static void aSecondThreadIsHeardInOrderOnTheFrameThread() throws InterruptedException {
        final int rounds = 300;
        String newsBefore = Probe.rewardNews();
        Thread sdk = new Thread(() -> {
            for (int round = 0; round < rounds; ++round) {
                HostActivity.adViewWillPresentScreen(BANNER);
                PromoRewardedAd.PromoOnRewardADLoaded();
                HostActivity.firebaseid();
                PromoRewardedAd.PromoOnUserEarnedReward();
                java.util.concurrent.locks.LockSupport.parkNanos(500_000);
            }
        });
        sdk.start();
        while (sdk.isAlive()) play(0.1);
        sdk.join();
        play(0.1);
        expect(Collections.nCopies(rounds / 3, "hideBannerAd"), Calls.take());
        expect(newsBefore + "loaded earned ".repeat(rounds), Probe.rewardNews());
    }

    private static void expectStored(String key, String value) {
        play(0.1);
        expect(value, Probe.stored(key));
    }

    private static void expectVolumeAfter(Runnable event, float volume) {
        event.run();
        play(0.1);
        expect(volume, Probe.effectsVolume());
    }
}
