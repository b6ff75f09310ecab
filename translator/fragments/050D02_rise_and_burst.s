; 60 frames of waiting, then the rise: y up by 1.25 and x right by 0.625 a
; frame until the holding frame, when the burst tasks start
        org     $050D02
        move.w  #28, 114(a4)            ; 050D02
        move.w  #60, 210(a4)            ; 050D08
        move.l  #$00050D14, (a4)        ; 050D0E
        subq.w  #1, 210(a4)             ; 050D14
        bmi.s   $050D1C                 ; 050D18
        rts                             ; 050D1A
        move.l  #$00050D22, (a4)        ; 050D1C
        subi.l  #$00014000, 28(a4)      ; 050D22
        addi.l  #$0000A000, 24(a4)      ; 050D2A
        tst.b   124(a4)                 ; 050D32
        bpl.w   $052AB0                 ; 050D36
        moveq   #5, d6                  ; 050D3A
        lea     $050DA4(pc), a6         ; 050D3C burst table
        move.w  #$C000, d0              ; 050D40 priority
        lea     $050D64(pc), a0         ; 050D44 burst handler
        jsr     $2BB8.w                 ; 050D48 task allocator
