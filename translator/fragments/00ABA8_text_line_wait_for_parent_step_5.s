; text line: once the parent's byte +206 is 5, two rows of text from the list
; at A5+$621E at the cell $7067
        org     $00ABA8
        movea.l 132(a4), a0             ; 00ABA8
        cmpi.b  #5, 206(a0)             ; 00ABAC
        beq.s   $00ABB6                 ; 00ABB2
        rts                             ; 00ABB4
        move.w  #$7067, 194(a4)         ; 00ABB6
        move.b  #1, 198(a4)             ; 00ABBC
        bsr.w   $00ABCC                 ; 00ABC2 returns to 00ABC6
