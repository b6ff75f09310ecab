; Input display step: the players' control bits, the system-button bits
; and the bits of $300001 as rows of 0 and 1; system button 0 leaves.
        org     $C173F6
        btst    #0, $BDD(a5)            ; C173F6
        beq.s   $C1740A                 ; C173FC
        clr.b   $BBB(a5)                ; C173FE
        move.w  #6, $9D8(a5)            ; C17402
        rts                             ; C17408
        addq.b  #1, $AC2(a5)            ; C1740A list lock
        movea.l $ABE(a5), a0            ; C1740E
        clr.l   (a0)+                   ; C17412 inline block
        move.b  $10FEDC.l, d0           ; C17414 system buttons
        move.b  $A96(a5), d1            ; C1741A player 1
        move.w  #$71A9, d2              ; C1741E
        bsr.w   $C1752A                 ; C17422
        move.b  $10FEDC.l, d0           ; C17426
        lsr.b   #2, d0                  ; C1742C
        move.b  $A9C(a5), d1            ; C1742E player 2
        move.w  #$7209, d2              ; C17432
        bsr.w   $C1752A                 ; C17436
        move.b  $300001.l, d0           ; C1743A
        move.w  #$7328, d1              ; C17440
        bsr.w   $C17500                 ; C17444
        bsr.w   $C174A8                 ; C17448
        clr.w   (a0)+                   ; C1744C
        move.l  a0, $ABE(a5)            ; C1744E
        subq.b  #1, $AC2(a5)            ; C17452
        bsr.w   $C17460                 ; C17456
        bsr.w   $C17482                 ; C1745A
        rts                             ; C1745E
