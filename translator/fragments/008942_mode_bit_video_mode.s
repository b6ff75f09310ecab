; mode-bit and video-mode reset
        org     $008940
        filler  2                      ; 008940 the code starts at 008942
        bne.s   $00894A                ; 008942
        jsr     $1610.l                ; 008944
        andi.b  #$F9, $2785(a5)        ; 00894A
        clr.w   $670E(a5)              ; 008950
        clr.w   $3C0006.l              ; 008954
        andi.b  #$FD, $2787(a5)        ; 00895A
        ori.b   #1, $6219(a5)          ; 008960
        andi.b  #$FD, $2784(a5)        ; 008966
        move.b  #$FF, $6751(a5)        ; 00896C
