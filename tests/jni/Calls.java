package org.quorvamel;

import java.util.ArrayList;
import java.util.List;
import java.util.function.UnaryOperator;

/** What the game has called, and how the host's classes respond. */
final class Calls {
    private static final List<String> calls = new ArrayList<>();
    private static final Thread frameThread = Thread.currentThread();

    /** Runs inside every call, and gives the answer to those that have one. */
    static UnaryOperator<String> host = Calls::usualAnswer;

    static String usualAnswer(String call) {
        return call.equals("bannerHeight") ? "90px" : "YES";
    }

    static void note(String call) {
        answer(call);
    }

    static synchronized String answer(String call) {
        calls.add(Thread.currentThread() == frameThread ? call : call + " off the frame thread");
        return host.apply(call);
    }

    /** The calls since the last time that this was asked. */
    static synchronized List<String> take() {
        List<String> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }
}
