; status-port edge detector: the held and newly pressed bytes stored
        org     $008800
        move.b  d0, $6211(a5)           ; 008800
        move.b  d1, $6212(a5)           ; 008804
        rts                             ; 008808
