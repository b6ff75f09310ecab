; Loop tail of the per-side spawner.
        org     $0240B0
        dbra    d5, $024022             ; 0240B0
        rts                             ; 0240B4
