; sprite tile maps, byte-mask frames: per column the mask byte from A6, per row
; either the next tile byte from A2 with the attribute word or an empty entry
        org     $005908
        move.w  $6030(a5), d2           ; 005908 column
        move.w  2(a1), d4               ; 00590C
        add.w   d4, $6030(a5)           ; 005910
        move.b  (a6)+, d4               ; 005914 presence mask
        move.w  $602E(a5), d1           ; 005916
        add.b   d4, d4                  ; 00591A row
        bcc.s   $005930                 ; 00591C
        move.w  d2, -2(a3)              ; 00591E
        move.b  (a2)+, d3               ; 005922 tile
        move.w  d3, (a3)                ; 005924
        add.w   (a1), d2                ; 005926
        move.w  d5, (a3)                ; 005928 attribute
        dbra    d1, $00591A             ; 00592A
        bra.s   $005942                 ; 00592E
        move.w  d2, -2(a3)              ; 005930
        add.w   (a1), d2                ; 005934
        move.w  #0, (a3)                ; 005936 empty entry
        move.w  #0, (a3)                ; 00593A
        dbra    d1, $00591A             ; 00593E
        dbra    d0, $005908             ; 005942
