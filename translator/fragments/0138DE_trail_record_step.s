; trail record step: the history shifted, the state's frames counted; when
; they run out the next state $0138F4
        org     $0138DE
        bsr.w   $0139CC                 ; 0138DE history shift
        nop                             ; 0138E2
        subq.w  #1, 210(a4)             ; 0138E4
        bmi.s   $0138EC                 ; 0138E8
        rts                             ; 0138EA
        move.l  #$000138F4, (a4)        ; 0138EC
        rts                             ; 0138F2
