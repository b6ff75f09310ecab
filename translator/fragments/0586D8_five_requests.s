; obj_var_c := 0, then the requests 3, 2, 2, 6 and 6.
        org     $0586D8
        clr.w   $D6(a4)                 ; 0586D8
        move.w  #3, d0                  ; 0586DC
        jsr     $6AA8.w                 ; 0586E0
        move.w  #2, d0                  ; 0586E4
        jsr     $6AA8.w                 ; 0586E8
        move.w  #2, d0                  ; 0586EC
        jsr     $6AA8.w                 ; 0586F0
        move.w  #6, d0                  ; 0586F4
        jsr     $6AA8.w                 ; 0586F8
        move.w  #6, d0                  ; 0586FC
        jsr     $6AA8.w                 ; 058700
