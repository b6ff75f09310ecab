; facing set: the state step $00EFD4 (action 7); clear: the state start at
; the branch from $00ECA0
        org     $00EC96
        btst    #0, 49(a4)              ; 00EC96
        bne.w   $00EFD4                 ; 00EC9C
