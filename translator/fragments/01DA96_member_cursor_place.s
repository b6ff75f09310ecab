; member cursor: with a choice still open, the member of the current slot
; and the slot's x position from the table at +206, then the animation
        org     $01DA96
        moveq   #0, d7                  ; 01DA96
        moveq   #0, d6                  ; 01DA98
        movea.l 198(a4), a0             ; 01DA9A
        move.b  2(a0), d7               ; 01DA9E
        lea     9(a0), a3               ; 01DAA2
        lea     3(a0), a6               ; 01DAA6
        cmpi.b  #2, d7                  ; 01DAAA
        bls.s   $01DAB2                 ; 01DAAE
        rts                             ; 01DAB0
        moveq   #0, d0                  ; 01DAB2
        move.b  0(a3,d7.w), d7          ; 01DAB4
        move.b  0(a6,d7.w), d0          ; 01DAB8
        movea.l 206(a4), a0             ; 01DABC x table
        add.w   d7, d7                  ; 01DAC0
        move.w  0(a0,d7.w), 24(a4)      ; 01DAC2
        jsr     $4D50.w                 ; 01DAC8
