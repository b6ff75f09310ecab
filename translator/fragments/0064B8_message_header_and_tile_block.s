; Message from a header at A0: a cell address word, a column byte and a row
; byte; a column byte of $FF turns the rest into a large-character string
; (attribute step of the printer at $00657E), otherwise rows of tile words
; go into a rectangle of fix-layer cells.
        org     $0064B8
        move.w  (a0)+, d0               ; 0064B8 cell address
        moveq   #0, d2                  ; 0064BA
        moveq   #0, d3                  ; 0064BC
        move.b  (a0)+, d2               ; 0064BE columns - 1
        move.b  (a0)+, d3               ; 0064C0 rows - 1
        cmpi.b  #$FF, d2                ; 0064C2
        beq.w   $00657E                 ; 0064C6 a string follows
row:
        move.w  d0, d1                  ; 0064CA
        move.w  d2, d4                  ; 0064CC
cell:
        swap    d1                      ; 0064CE
        move.w  (a0)+, d1               ; 0064D0
        move.l  d1, $3C0000.l           ; 0064D2
        swap    d1                      ; 0064D8
        addi.w  #32, d1                 ; 0064DA next column
        dbra    d4, cell                ; 0064DE
        addq.w  #1, d0                  ; 0064E2 next row
        dbra    d3, row                 ; 0064E4
        rts                             ; 0064E8
