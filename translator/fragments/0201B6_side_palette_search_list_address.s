; The side-colour byte list address before the search loop.
        org     $0201B6
        lea     3(a0), a1               ; 0201B6
