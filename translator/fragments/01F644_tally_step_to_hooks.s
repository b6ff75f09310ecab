; After the bonus tally: on to the hook test of the scene hand-over.
        org     $01F644
        bra.w   $01F9DE                 ; 01F644
