; sets bits of D0.b and calls the flag update; the first two words are the
; last two of the frame tail's JSR $004D50 at $03F002
        org     $03F004
        .word   $0000, $4D50            ; 03F004 ori.b #$50, d0
        jsr     $11C16.l               ; 03F008
