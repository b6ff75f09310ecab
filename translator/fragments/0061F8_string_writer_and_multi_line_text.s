; The fix-layer string writer (one cell per byte up to $FF, D1 added to the
; cell long after each), the multi-line text writer's set-up (column and row
; kept in D4/D5, the first cell address) and its loop: $FF ends, $0D moves to
; the next row at the line's column, any other byte is written as the tile's
; low byte one column further on.
        org     $0061F8
        move.b  (a0)+, d0               ; 0061F8
        cmpi.b  #$FF, d0                ; 0061FA
        beq.w   $00620C                 ; 0061FE
        move.l  d0, $3C0000.l           ; 006202
        add.l   d1, d0                  ; 006208
        bra.s   $0061F8                 ; 00620A
        rts                             ; 00620C
        move.w  d0, d4                  ; 00620E column
        move.w  d1, d5                  ; 006210 row
        bsr.w   $006320                 ; 006212 cell address
        move.w  d2, d0                  ; 006216 tile word base
        move.b  (a0)+, d0               ; 006218
        cmpi.b  #$FF, d0                ; 00621A
        beq.w   $006246                 ; 00621E
        cmpi.b  #$0D, d0                ; 006222
        bne.w   $006238                 ; 006226
        add.w   d3, d5                  ; 00622A next row
        move.w  d4, d0                  ; 00622C
        move.w  d5, d1                  ; 00622E
        bsr.w   $006320                 ; 006230 cell address
        move.w  d2, d0                  ; 006234
        bra.s   $006218                 ; 006236
        move.l  d0, $3C0000.l           ; 006238
        addi.l  #$00200000, d0          ; 00623E next column
        bra.s   $006218                 ; 006244
        rts                             ; 006246
