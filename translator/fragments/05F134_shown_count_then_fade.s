; shown phase: displayed while the count lasts, then the fade from 0 downwards
; by 2 with the count 32 (state $05F14E)
        org     $05F134
        subq.w  #1, 210(a4)             ; 05F134
        bpl.w   $05DDEE                 ; 05F138
        move.w  #32, 210(a4)            ; 05F13C
        move.w  #0, 212(a4)             ; 05F142
        move.l  #$0005F14E, (a4)        ; 05F148
