; counts the finished action
        org     $027EB0
        filler  2                      ; 027EB0 the code starts at 027EB2
        subq.b  #1, $16E(a4)           ; 027EB2
        rts                            ; 027EB6
