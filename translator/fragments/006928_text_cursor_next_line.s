; Text cursor: back to the first column, two rows down, then the cell
; address of the new position.
        org     $006928
        move.w  202(a4), 204(a4)        ; 006928
        addq.w  #2, 208(a4)             ; 00692E
        bra.s   $006904                 ; 006932
