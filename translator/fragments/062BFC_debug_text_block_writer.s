; debug monitor text block: the panel base added to the cell address, then
; D1.w + 1 columns by D2.w + 1 rows of cells from the codes at (A0), each cell
; written as its own VRAM address and data word
        org     $062BFC
        jsr     $062CCE(pc)             ; 062BFC panel base
        lea     $3C0000.l, a1           ; 062C00 VRAM address port
        move.l  #$00200000, d5          ; 062C06 one column
        move.w  d1, d6                  ; 062C0C
        move.l  d0, d7                  ; 062C0E
        moveq   #0, d4                  ; 062C10
        move.b  (a0)+, d0               ; 062C12
        move.l  d0, (a1)                ; 062C14
        add.l   d5, d0                  ; 062C16
        dbra    d1, $062C12             ; 062C18
        move.w  d6, d1                  ; 062C1C
        addi.l  #$00010000, d4          ; 062C1E next row
        move.l  d4, d0                  ; 062C24
        add.l   d7, d0                  ; 062C26
        dbra    d2, $062C12             ; 062C28
        rts                             ; 062C2C
