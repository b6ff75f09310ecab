; Card header check, then once (state byte $10FDC6) with the card present:
; the 16 bytes from the address in $10FDC8 into words from A6+32, or 8
; words into every second word when bit 7 of A5+$A15 is set.
        org     $C1440E
        bsr.w   $C149A6                 ; C1440E header check
        tst.b   $AC6(a5)                ; C14412 card state
        bne.s   $C1442A                 ; C14416
        move.b  $380000.l, d0           ; C14418
        andi.b  #$40, d0                ; C1441E
        beq.s   $C1442C                 ; C14422
        move.b  #$85, $AC6(a5)          ; C14424
        rts                             ; C1442A
        bsr.w   $C14E86                 ; C1442C latches with D0.b = 0
        movea.l $AC8(a5), a4            ; C14430 data to copy
        tst.b   $A15(a5)                ; C14434
        bmi.s   $C14450                 ; C14438
        lea     32(a6), a3              ; C1443A
        move.w  #$00FF, 30(a6)          ; C1443E
        moveq   #15, d7                 ; C14444
        move.b  (a4)+, d0               ; C14446
        move.w  d0, (a3)+               ; C14448
        dbra    d7, $C14446             ; C1444A
        rts                             ; C1444E
        move.w  24(a6), d0              ; C14450
        ori.w   #$FF00, d0              ; C14454
        move.w  d0, 24(a6)              ; C14458
        lea     32(a6), a3              ; C1445C
        .word   $2E3C, $0000, $0007     ; C14460 move.l #7, d7
        move.w  (a4)+, d0               ; C14466
        move.w  d0, (a3)                ; C14468
        addq.l  #4, a3                  ; C1446A
        dbra    d7, $C14466             ; C1446C
        rts                             ; C14470
