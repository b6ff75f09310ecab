; countdown; when it runs out the spawn at $05DB50
        org     $05DBB4
        subq.w  #1, 210(a4)             ; 05DBB4
        bpl.s   $05DBBE                 ; 05DBB8
        bra.w   $05DB50                 ; 05DBBA
        rts                             ; 05DBBE
