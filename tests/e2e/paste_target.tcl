# The end-to-end tests' second target: a Tk text field, which reads the
# clipboard its own way and stores a pasted "\r" as a character of its own.
# Usage: wish paste_target.tcl TEXT_FILE
# Speaks as the GTK target does: "READY", "CHANGED <ns> <characters>" after
# every change (the text written to TEXT_FILE, replaced atomically), and the
# commands "clear" (answers "CLEARED") and "focus" (answers "FOCUSED").
set textFile [lindex $argv 0]
wm title . "Tk Paste Target"
wm geometry . 400x300+600+420
text .t
pack .t -fill both -expand 1

proc Save {} {
    global textFile
    set text [.t get 1.0 {end - 1 chars}]
    set partial "$textFile.part"
    set out [open $partial w]
    fconfigure $out -translation lf -encoding utf-8
    puts -nonewline $out $text
    close $out
    file rename -force $partial $textFile
    puts "CHANGED [clock microseconds]000 [string length $text]"
    flush stdout
}

proc TakeFocus {} {
    raise .
    focus -force .t
}

proc ReadCommand {} {
    if {[gets stdin line] < 0} {
        if {[eof stdin]} { exit }
        return
    }
    switch -- [string trim $line] {
        clear { .t delete 1.0 end; puts CLEARED }
        focus { TakeFocus; puts FOCUSED }
    }
    flush stdout
}

bind .t <<Modified>> {
    if {[.t edit modified]} {
        .t edit modified 0
        Save
    }
}
fileevent stdin readable ReadCommand
tkwait visibility .t
TakeFocus
update
puts "READY [winfo id .]"
flush stdout
