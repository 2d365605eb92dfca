package com.holiday.standin;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** What the stand-in host classes were asked to do, in order, by which thread. */
public final class CallLog {
    /** One static call as it arrived. */
    public static final class Call {
        public final String owner;
        public final String method;
        public final List<Object> args;
        public final String thread;

        Call(String owner, String method, List<Object> args, String thread) {
            this.owner = owner;
            this.method = method;
            this.args = args;
            this.thread = thread;
        }

        @Override
        public String toString() {
            return owner + "." + method + args + " on " + thread;
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    /** A method of this name throws once it has been recorded (null: none). */
    private static String throwingMethod;

    private CallLog() {}

    /** Records a call; throws when the method was marked as throwing. */
    public static synchronized void record(Class<?> owner, String method, Object... args) {
        calls.add(new Call(owner.getName(), method, Collections.unmodifiableList(new ArrayList<>(Arrays.asList(args))),
                Thread.currentThread().getName()));
        if (method.equals(throwingMethod)) {
            throw new IllegalStateException("stand-in " + method + " fails on purpose");
        }
    }

    public static synchronized void throwFrom(String method) {
        throwingMethod = method;
    }

    /** The calls so far, forgetting them. */
    public static synchronized List<Call> takeAll() {
        List<Call> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }
}
