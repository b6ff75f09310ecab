; debug panel label: the 15 characters of $062E18 from column 0, row 2 plus
; the row offset, cell word $2000
        org     $062828
        move.w  $68A8(a5), d0           ; 062828
        addi.w  #$7002, d0              ; 06282C
        swap    d0                      ; 062830
        clr.w   d0                      ; 062832
        addi.l  #$00002000, d0          ; 062834
        moveq   #14, d1                 ; 06283A
        moveq   #0, d2                  ; 06283C
        lea     $062E18(pc), a0         ; 06283E
        jsr     $062BFC.l               ; 062842 string writer
        rts                             ; 062848
