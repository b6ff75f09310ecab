; timed travel: moved by its speed while word +196 counts down, then one-shot action 1
        org     $0483A4
        tst.b   225(a4)                 ; 0483A4
        bmi.w   $0483BC                 ; 0483A8
        move.l  80(a4), d0              ; 0483AC
        add.l   d0, 24(a4)              ; 0483B0
        subq.w  #1, 196(a4)             ; 0483B4
        bpl.w   $0478B4                 ; 0483B8
        move.w  #$63, 246(a4)           ; 0483BC
        move.b  #1, 442(a4)             ; 0483C2
        jsr     $00014A3C.l             ; 0483C8
