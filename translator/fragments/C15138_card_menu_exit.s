; Exit of the memory-card data menu and the fix-layer clear that its
; successful write leaves through.
        org     $C15138
        rts                             ; C15138
        bsr.w   $C13A3C                 ; C1513A clear the fix layer
