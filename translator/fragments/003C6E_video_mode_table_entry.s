; video mode n = D0.w: its 8-byte entry of the mode table at $003CF0 (first
; record, first target, palette count; the mode word at $003C7C)
        org     $003C6E
        lsl.w   #3, d0                  ; 003C6E
        lea     $3CF0.w, a0             ; 003C70
        adda.w  d0, a0                  ; 003C74
        move.w  (a0)+, d1               ; 003C76
        move.w  (a0)+, d2               ; 003C78
        move.w  (a0)+, d3               ; 003C7A
