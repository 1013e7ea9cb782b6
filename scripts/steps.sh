#!/usr/bin/env bash
# source steps.sh LABEL: times the steps of a long script from here on. step WHAT says
# how long WHAT took, since the last step or since this was sourced, and how long all
# of them have: "== LABEL: WHAT took N s (so far M s)"; steps_done [NOTE] ends with
# "== LABEL: done in M s" and the note.
steps_label=$1
steps_started=$SECONDS
step_started=$SECONDS

step() {
    echo "== $steps_label: $1 took $((SECONDS - step_started)) s (so far $((SECONDS - steps_started)) s)"
    step_started=$SECONDS
}

steps_done() {
    echo "== $steps_label: done in $((SECONDS - steps_started)) s${1:+; $1}"
}
