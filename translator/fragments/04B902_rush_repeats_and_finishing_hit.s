; rush: variant +$D6, then variant +216 moving each frame, repeated +210
; times; then the finishing hit (attributes, request $0554, bit 1 of +226,
; variant +194) and the airborne phase
        org     $04B902
        move.w  $D6(a4), 114(a4)        ; 04B902
        jsr     $4D50.l                 ; 04B908
        move.l  #$0004B914, (a4)        ; 04B90E
        move.l  80(a4), d0              ; 04B914
        add.l   d0, 24(a4)              ; 04B918
        tst.b   124(a4)                 ; 04B91C
        bpl.w   $04AD0A                 ; 04B920
        move.w  216(a4), 114(a4)        ; 04B924
        jsr     $4D50.l                 ; 04B92A
        move.l  #$0004B936, (a4)        ; 04B930
        tst.b   124(a4)                 ; 04B936
        bpl.w   $04AD0A                 ; 04B93A
        subq.w  #1, 210(a4)             ; 04B93E
        bne.w   $04B902                 ; 04B942
        move.b  #3, 440(a4)             ; 04B946
        move.b  #5, 264(a4)             ; 04B94C
        move.b  #$26, 239(a4)           ; 04B952
        btst    #0, 228(a4)             ; 04B958
        beq.s   $04B966                 ; 04B95E
        move.b  #$2A, 239(a4)           ; 04B960
        jsr     $00012CB0.l             ; 04B966
        move.w  #$0554, d0              ; 04B96C
        jsr     $6AA8.w                 ; 04B970
        ori.b   #2, 226(a4)             ; 04B974
        move.w  194(a4), 114(a4)        ; 04B97A
        jsr     $4D50.l                 ; 04B980
        move.l  #$0004B98C, (a4)        ; 04B986
