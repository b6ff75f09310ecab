; shrinking object: the fade step handler $05E4BA with its counter cleared;
; the fade value is half the counter (the palette write follows at $05E4C0)
        org     $05E4B0
        move.l  #$0005E4BA, (a4)        ; 05E4B0
        clr.w   210(a4)                 ; 05E4B6
        move.w  210(a4), d0             ; 05E4BA
        asr.w   #1, d0                  ; 05E4BE
