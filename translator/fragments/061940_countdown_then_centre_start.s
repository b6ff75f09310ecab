; countdown while animating, then byte 58 := $85 and the centre start from
; the action store
        org     $061940
        subq.w  #1, 210(a4)             ; 061940
        bpl.w   $05DDEE                 ; 061944
        move.b  #$85, 58(a4)            ; 061948
        bra.w   $05EDA4                 ; 06194E
