; match time step: nothing while the time display is stopped (bit 7 of A5+$2839)
        org     $02007A
        move.b  $2839(a5), d0           ; 02007A time_flags
        bpl.s   $020082                 ; 02007E
        rts                             ; 020080
