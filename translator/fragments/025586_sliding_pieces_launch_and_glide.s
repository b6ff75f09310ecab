; two sliding pieces (variants 42 and 43) thrown off their parent at 4.0 by the facing, with a
; small hop; 10 frames of glide, then 20 more, the speed slowed by $FE00/65536 each frame
        org     $025586
        move.w  #9, 112(a4)             ; 025586
        move.w  #42, 114(a4)            ; 02558C
        move.w  #16, 44(a4)             ; 025592
        bsr.w   $024C36                 ; 025598
        move.l  #$00040000, d0          ; 02559C
        bra.s   $0255C0                 ; 0255A2
        move.w  #9, 112(a4)             ; 0255A4
        move.w  #43, 114(a4)            ; 0255AA
        move.w  #16, 44(a4)             ; 0255B0
        bsr.w   $024C36                 ; 0255B6
        move.l  #$FFFC0000, d0          ; 0255BA
        btst    #0, 49(a4)              ; 0255C0
        bne.s   $0255CA                 ; 0255C6
        neg.l   d0                      ; 0255C8
        move.l  d0, 80(a4)              ; 0255CA
        move.w  #10, 210(a4)            ; 0255CE
        move.w  #1, 212(a4)             ; 0255D4
        move.w  #1, 88(a4)              ; 0255DA
        move.l  #$00003000, 92(a4)      ; 0255E0
        move.l  #$000255EE, (a4)        ; 0255E8
        subq.w  #1, 210(a4)             ; 0255EE
        bpl.s   $02560A                 ; 0255F2
        move.l  #$00025600, (a4)        ; 0255F4
        move.w  #20, 212(a4)            ; 0255FA
        subq.w  #1, 212(a4)             ; 025600
        bpl.s   $02560A                 ; 025604
        jmp     $2C2C.w                 ; 025606
        move.l  80(a4), d0              ; 02560A
        add.l   d0, 24(a4)              ; 02560E
        move.w  #$FE00, d1              ; 025612
        jsr     $2DF4.w                 ; 025616
