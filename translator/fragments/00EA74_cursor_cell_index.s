; the menu cursor's cell index: column x 4 added to the row word
        org     $00EA74
        add.w   d1, d1                  ; 00EA74
        add.w   d1, d1                  ; 00EA76
        add.w   d1, d0                  ; 00EA78
