; on the frame marked in obj_frame_flags spawn the child $0356D4; when the
; animation holds go back to idle, else the frame tail
        org     $035684
        move.l  #$0003568A, (a4)        ; 035684
        tst.b   125(a4)                 ; 03568A
        bpl.w   $0356C6                 ; 03568E
        andi.b  #$7F, 125(a4)           ; 035692
        andi.b  #$FB, 226(a4)           ; 035698
        lea     $0356D4.l, a0           ; 03569E
        move.w  44(a4), d1              ; 0356A4
        addq.w  #8, d1                  ; 0356A8
        move.w  112(a4), d2             ; 0356AA
        move.w  212(a4), d3             ; 0356AE
        move.w  #0, d5                  ; 0356B2
        move.w  #0, d6                  ; 0356B6
        jsr     $01A7CA.l               ; 0356BA
        move.l  #$000356C6, (a4)        ; 0356C0
        tst.b   124(a4)                 ; 0356C6
        bpl.w   $035530                 ; 0356CA
        jmp     $01ADE2.l               ; 0356CE
