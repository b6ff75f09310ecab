; End of a task (JMP $002C2C), then the two-row text writer: the word list
; A5+$6266 (A5+$621E with the record's own palettes when byte +198 is set),
; word +196 + 1 characters from the cell word +194, each tile over the tile
; + $100 in the cell below, a column apart; palette $B unless byte +198.
        org     $00ABC6
        jmp     $002C2C.l               ; 00ABC6 task free
        lea     $6266(a5), a0           ; 00ABCC
        tst.b   198(a4)                 ; 00ABD0
        beq.s   $00ABDA                 ; 00ABD4
        lea     $621E(a5), a0           ; 00ABD6
        move.w  196(a4), d7             ; 00ABDA
        move.w  194(a4), d0             ; 00ABDE
        swap    d0                      ; 00ABE2
        move.w  (a0)+, d0               ; 00ABE4
        tst.b   198(a4)                 ; 00ABE6
        bne.s   $00ABF4                 ; 00ABEA
        andi.w  #$0FFF, d0              ; 00ABEC
        ori.w   #$B000, d0              ; 00ABF0
        move.l  d0, $3C0000.l           ; 00ABF4
        addi.l  #$00010100, d0          ; 00ABFA
        move.l  d0, $3C0000.l           ; 00AC00
        addi.l  #$001F0000, d0          ; 00AC06
        dbf     d7, $00ABE4             ; 00AC0C
        rts                             ; 00AC10
