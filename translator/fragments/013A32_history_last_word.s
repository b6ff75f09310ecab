; last step of the trail history shift
        org     $013A32
        move.w  158(a4), 156(a4)        ; 013A32
        rts                             ; 013A38
