; blinking player message: the text chosen from two counts (or their sum),
; then shown or blanked in phases of 16 frames
        org     $0018D6
        move.w  #19, 2(a4)              ; 0018D6
        move.l  #$0006C84A, 8(a4)       ; 0018DC
        tst.b   $10FD82.l               ; 0018E4
        beq.w   $001970                 ; 0018EA
        bsr.w   $001A84                 ; 0018EE first count
        move.w  d0, -(a7)               ; 0018F2
        bsr.w   $001AA4                 ; 0018F4 second count
        move.w  (a7)+, d2               ; 0018F8
        move.w  d0, d3                  ; 0018FA
        cmpi.b  #1, $621A(a5)           ; 0018FC
        bne.w   $00194C                 ; 001902
        moveq   #0, d0                  ; 001906
        moveq   #0, d1                  ; 001908
        tst.b   d2                      ; 00190A
        beq.s   $001910                 ; 00190C
        moveq   #1, d0                  ; 00190E
        tst.b   d3                      ; 001910
        beq.s   $001916                 ; 001912
        moveq   #1, d1                  ; 001914
        move.w  d0, d2                  ; 001916
        move.w  d1, d3                  ; 001918
        add.w   d3, d2                  ; 00191A
        move.l  #$0006C84A, 8(a4)       ; 00191C
        cmpi.b  #2, d2                  ; 001924
        beq.s   $001970                 ; 001928
        move.l  #$0006C860, 8(a4)       ; 00192A
        tst.b   d2                      ; 001932
        beq.s   $001970                 ; 001934
        move.l  #$0006C834, 8(a4)       ; 001936
        tst.w   d0                      ; 00193E
        bne.s   $001970                 ; 001940
        move.l  #$0006C876, 8(a4)       ; 001942
        bra.s   $001970                 ; 00194A
        add.w   d3, d2                  ; 00194C
        move.l  #$0006C84A, 8(a4)       ; 00194E
        cmpi.b  #2, d2                  ; 001956
        bcc.s   $001970                 ; 00195A
        move.l  #$0006C834, 8(a4)       ; 00195C
        tst.b   d2                      ; 001964
        bne.s   $001970                 ; 001966
        move.l  #$0006C860, 8(a4)       ; 001968
        move.b  -$7F69(a5), d0          ; 001970 frame counter
        andi.b  #$0F, d0                ; 001974
        bne.s   $001980                 ; 001978
        eori.b  #1, 4(a4)               ; 00197A phase change
        btst    #0, 4(a4)               ; 001980
        beq.s   $0019AA                 ; 001986
        move.w  (a4), d0                ; 001988
        move.w  2(a4), d1               ; 00198A
        jsr     $006320.l               ; 00198E cell address
        movea.l 8(a4), a0               ; 001994 message text
        move.w  #$1300, d0              ; 001998 attribute $13
        move.l  #$00200000, d1          ; 00199C one column per character
        jsr     $0061F8.l               ; 0019A2 string writer
        rts                             ; 0019A8
        move.w  (a4), d0                ; 0019AA
        move.w  2(a4), d1               ; 0019AC
        move.w  #$0013, d2              ; 0019B0
        move.w  #0, d3                  ; 0019B4
        jsr     $00632C.l               ; 0019B8 blank run
        rts                             ; 0019BE
