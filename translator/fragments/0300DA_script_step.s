; next step of the action script: variant from the word at obj_script_ptr
        org     $0300DA
        clr.w   214(a4)                 ; 0300DA
        movea.l 194(a4), a0             ; 0300DE
        move.w  (a0), 114(a4)           ; 0300E2
        addq.l  #2, 194(a4)             ; 0300E6
        move.w  #$FFFF, 120(a4)         ; 0300EA
        jsr     $4D50.l                 ; 0300F0
