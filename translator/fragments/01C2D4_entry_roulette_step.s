; entry roulette, second count test, then the roulette step: every eighth
; frame the entry index moves on with the tick request 28 (left out for a
; played side of a parent in state 2), then the free-entry search
        org     $01C2D4
        jsr     $022A4E.l               ; 01C2D4
        cmpi.w  #10, d0                 ; 01C2DA
        bne.s   $01C304                 ; 01C2DE
        movea.l 198(a4), a0             ; 01C2E0
        move.b  #10, 1(a0)              ; 01C2E4
        move.b  #$1C, 3(a0)             ; 01C2EA
        move.b  #$1C, 4(a0)             ; 01C2F0
        move.b  #$1C, 5(a0)             ; 01C2F6
        movea.l 132(a4), a3             ; 01C2FC parent
        bra.w   $01C3D6                 ; 01C300
        move.l  #$0001C30A, (a4)        ; 01C304
        movea.l 198(a4), a0             ; 01C30A
        move.w  -$7F6A(a5), d0          ; 01C30E frame count
        andi.w  #7, d0                  ; 01C312
        bne.s   $01C346                 ; 01C316
        addq.b  #1, 1(a0)               ; 01C318
        movea.l 132(a4), a3             ; 01C31C
        cmpi.b  #2, $D6(a3)             ; 01C320
        bne.s   $01C336                 ; 01C326
        movea.l 136(a4), a6             ; 01C328
        move.b  368(a6), d0             ; 01C32C
        btst    d0, $27EE(a5)           ; 01C330 side played
        bne.s   $01C346                 ; 01C334
        movem.l a0, -(a7)               ; 01C336
        move.w  #28, d0                 ; 01C33A
        jsr     $6AA8.w                 ; 01C33E tick request
