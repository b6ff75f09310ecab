; One step of the BCD tally: the amount at A5+$6784 is subtracted from up
; to four BCD counters; each counter that stays non-negative is credited to
; the score.  A tick request on odd frames.
        org     $055164
        filler  2                       ; 055164 the fragment starts at 055166
        btst    #0, -$7F69(a5)          ; 055166 odd frame?
        beq.s   $055176                 ; 05516C
        move.w  #$20, d0                ; 05516E
        jsr     $6AA8.w                 ; 055172 tick request
        andi.b  #$FD, $685D(a5)         ; 055176
        lea     $6788(a5), a0           ; 05517C counter 1
        movea.l $685E(a5), a1           ; 055180
        tst.l   (a1)                    ; 055184
        ble.w   $0551B0                 ; 055186 takes no part
        addq.l  #4, a1                  ; 05518A
        moveq   #3, d0                  ; 05518C
        jsr     $00306E.l               ; 05518E counter -= amount
        tst.l   (a1)                    ; 055194
        bpl.w   $0551A2                 ; 055196
        bsr.w   $05527A                 ; 05519A below zero
        bra.w   $0551AE                 ; 05519E
        jsr     $05524E.l               ; 0551A2 credit the score
        ori.b   #2, $685D(a5)           ; 0551A8
        nop                             ; 0551AE
        lea     $6788(a5), a0           ; 0551B0 counter 2
        movea.l $6862(a5), a1           ; 0551B4
        tst.l   (a1)                    ; 0551B8
        ble.w   $0551E4                 ; 0551BA takes no part
        addq.l  #4, a1                  ; 0551BE
        moveq   #3, d0                  ; 0551C0
        jsr     $00306E.l               ; 0551C2 counter -= amount
        tst.l   (a1)                    ; 0551C8
        bpl.w   $0551D6                 ; 0551CA
        bsr.w   $05527A                 ; 0551CE below zero
        bra.w   $0551E2                 ; 0551D2
        jsr     $05524E.l               ; 0551D6 credit the score
        ori.b   #2, $685D(a5)           ; 0551DC
        nop                             ; 0551E2
        lea     $6788(a5), a0           ; 0551E4 counter 3
        movea.l $6866(a5), a1           ; 0551E8
        tst.l   (a1)                    ; 0551EC
        ble.w   $055218                 ; 0551EE takes no part
        addq.l  #4, a1                  ; 0551F2
        moveq   #3, d0                  ; 0551F4
        jsr     $00306E.l               ; 0551F6 counter -= amount
        tst.l   (a1)                    ; 0551FC
        bpl.w   $05520A                 ; 0551FE
        bsr.w   $05527A                 ; 055202 below zero
        bra.w   $055216                 ; 055206
        jsr     $05524E.l               ; 05520A credit the score
        ori.b   #2, $685D(a5)           ; 055210
        nop                             ; 055216
        lea     $6788(a5), a0           ; 055218 counter 4
        movea.l $686A(a5), a1           ; 05521C
        tst.l   (a1)                    ; 055220
        ble.w   $05524C                 ; 055222 takes no part
        addq.l  #4, a1                  ; 055226
        moveq   #3, d0                  ; 055228
        jsr     $00306E.l               ; 05522A counter -= amount
