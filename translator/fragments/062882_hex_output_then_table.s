; Debug palette editor: D2 in hexadecimal, then the component table.
        org     $062882
        bsr.w   $062C60                 ; 062882 hexadecimal output
        bsr.w   $06288C                 ; 062886 component table
        rts                             ; 06288A
