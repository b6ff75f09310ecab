; Object set-up from the parameter block in A0, then its bar rows.
        org     $00D712
        move.w  #$0040, d0              ; 00D712
        moveq   #6, d1                  ; 00D716
        jsr     $6BD2.w                 ; 00D718 object set-up
        jsr     $6D82.w                 ; 00D71C bar rows
