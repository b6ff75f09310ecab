; Three fix cells from one cell long (address in the high word, tile in the
; low word): the cell itself, tile + $10 one row down, tile + $F one column
; to the left of that.
        org     $01DBAE
        move.l  d0, $3C0000.l           ; 01DBAE
        addi.l  #$00010000, d0          ; 01DBB4 one row down
        addi.w  #$10, d0                ; 01DBBA
        move.l  d0, $3C0000.l           ; 01DBBE
        subi.l  #$00200000, d0          ; 01DBC4 one column left
        subq.w  #1, d0                  ; 01DBCA
        move.l  d0, $3C0000.l           ; 01DBCC
        rts                             ; 01DBD2
